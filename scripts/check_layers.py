#!/usr/bin/env python3
"""Checks that includes run downward only, as docs/design.md sets out; prints each include that breaks a rule.

Every target sees the whole include path, so the compiler and the linker alone would let an upward include through.
"""
import pathlib
import re
import subprocess
import sys

# The engine's folders, each with the folders it may include besides its own. They form a tree from core up to
# platform, which runs the frame and so knows everything.
ENGINE = {
    "core": [],
    "scene": ["core"],
    "motion": ["core", "scene"],
    "input": ["core", "scene"],
    "physics": ["core", "scene"],
    "paint": ["core", "scene"],
    "render": ["core", "scene", "paint"],
    "ui": ["core", "scene", "input", "render"],
    "platform": ["core", "scene", "motion", "input", "physics", "paint", "render", "ui"],
}
# What each layer may include besides itself; only app knows the list of games and the console.
LAYERS = {
    "engine": [],
    "art": ["engine"],
    "sdk": ["engine"],
    "game": ["engine", "art", "sdk"],
    "debug": ["engine", "art", "sdk", "game"],
    "app": ["engine", "art", "sdk", "game", "debug"],
}
OUTSIDE_LIBRARIES = re.compile(r"#include <(SDL|GLES|GL/|EGL|btBullet|Bullet|bullet/|LinearMath/)")
INCLUDE = re.compile(r'#include "([^"]+)"')


def layer_faults(parts, included):
    top, into = parts[0], included.split("/")
    if top != into[0] and into[0] in LAYERS and into[0] not in LAYERS[top]:
        yield f"{into[0]}/ lies above {top}/"
    if top == "engine" and into[0] == "engine" and parts[1] != into[1] and into[1] not in ENGINE.get(parts[1], []):
        yield f"engine/{into[1]}/ is not below engine/{parts[1]}/"
    if into[:2] == ["game", "minigames"] and into[2] != "shared" and top != "app":
        if parts[:2] != ["game", "minigames"]:
            yield "only app/ knows the mini-games"
        elif parts[2] != into[2]:
            yield "a mini-game includes another"


def header_cycles(edges):
    """The circles among the headers of game/core, game/screens and game/meta, each as the headers it joins."""
    index, low, stack, on_stack, found, counter = {}, {}, [], set(), [], [0]

    def visit(node):  # Tarjan's strongly connected components, which a circle lies within
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        on_stack.add(node)
        for target in edges.get(node, ()):
            if target not in index:
                visit(target)
                low[node] = min(low[node], low[target])
            elif target in on_stack:
                low[node] = min(low[node], index[target])
        if low[node] == index[node]:
            component = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                component.append(member)
                if member == node:
                    break
            if len(component) > 1:
                found.append(sorted(component))

    sys.setrecursionlimit(10000)
    for node in list(edges):
        if node not in index:
            visit(node)
    return found


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    listed = subprocess.run(["git", "ls-files", "*.h", "*.cpp"], cwd=root, capture_output=True, text=True, check=True)
    faults, edges = [], {}
    for name in listed.stdout.split():
        parts = name.split("/")
        if parts[0] not in LAYERS:
            continue  # tests and tools see everything
        lines = (root / name).read_text(encoding="utf-8").splitlines()
        for number, line in enumerate(lines, 1):
            if parts[0] != "engine" and OUTSIDE_LIBRARIES.match(line):
                faults.append(f"{name}:{number}: SDL, GL and Bullet belong to engine/")
            if not (match := INCLUDE.match(line)):
                continue
            included = match.group(1)
            faults += [f"{name}:{number}: {included}: {why}" for why in layer_faults(parts, included)]
            shared = ("game/core/", "game/screens/", "game/meta/")
            if name.endswith(".h") and name.startswith(shared) and included.startswith(shared):
                edges.setdefault(name, []).append(included)
    faults += [f"{' -> '.join(circle)}: these headers include each other in a circle" for circle in header_cycles(edges)]
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
