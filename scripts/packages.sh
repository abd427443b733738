# Sourced by ./play and ./test, from the project's root.

# The packages of the sections named, one a line.
packages_of() {
  awk -v wanted=" $* " '
    /^\[/ { gsub(/[][]/, ""); is_wanted = index(wanted, " " $0 " "); next }
    is_wanted && /^[^#]/' scripts/packages.txt
}

# install_missing SECTION...: installs what those sections list and this machine lacks.
install_missing() {
  if ! command -v apt-get >/dev/null; then
    echo "This is not a Debian system. If the build fails, install your distribution's equivalents of:" >&2
    packages_of "$@" | xargs | fold -sw 100 >&2
    return
  fi

  local package missing=() as_root=()
  for package in $(packages_of "$@"); do
    dpkg-query -Wf '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}
