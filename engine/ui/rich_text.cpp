/*
 * Turns tagged text into plain characters with one Markup for each. The constructor walks the
 * decoded text once and offers whatever stands between angle brackets to OpenTags, which either
 * updates its state or refuses. A refused tag stays in the text as written. Each character kept
 * takes a snapshot of the state at that point, and link targets go straight into `links`.
 */
#include "engine/ui/rich_text.h"

#include <map>

#include "engine/core/text.h"

namespace engine::ui {
namespace {

// Bounds the search for a closing bracket, so a text full of lone opening ones does not scan to
// its end for each.
constexpr size_t kLongestTag = 512;
constexpr float kLargestScale = 16;

std::optional<Color> ParseColor(std::string_view text) {
  static const std::map<std::string, uint32_t> kNamed{
      {"black", 0x000000}, {"blue", 0x0000FF},  {"cyan", 0x00FFFF},    {"gray", 0x808080},   {"green", 0x00C000},
      {"grey", 0x808080},  {"lime", 0x00FF00},  {"magenta", 0xFF00FF}, {"orange", 0xFF8000}, {"purple", 0xA020F0},
      {"red", 0xFF0000},   {"white", 0xFFFFFF}, {"yellow", 0xFFFF00}};
  if (const auto named = kNamed.find(ToLower(text)); named != kNamed.end()) return Rgb(named->second);
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  uint32_t hex = 0;
  const char* end = text.data() + text.size();
  // The parse must reach the end, so one bad digit refuses the whole colour.
  if (std::from_chars(text.data() + 1, end, hex, 16).ptr != end) return std::nullopt;
  // Nine characters carry alpha in the last two digits: #FF000080 is red at 128 / 255, about .5.
  return text.size() == 7 ? Rgb(hex) : Rgb(hex >> 8, (hex & 255) / 255.f);
}

std::optional<float> ParseScale(std::string_view text, float size) {
  const bool isPercent = text.ends_with('%');
  // Leaves off the percent sign, if there is one.
  const auto number = ParseNumber<float>(text.substr(0, text.size() - isPercent));
  if (!number || !(*number > 0)) return std::nullopt;
  // At size 44, both 66 and 150% give 1.5. The base is the text's own size, so nested sizes
  // replace each other and do not multiply.
  return std::min(*number / (isPercent ? 100 : size), kLargestScale);
}

/// The tags that are open at a point of the text. Each kind nests on its own, so they may close in any order.
class OpenTags {
 public:
  OpenTags(float size, std::vector<std::string>& links) : _size(size), _links(links) {}

  /// False when what stood between the brackets is no tag.
  bool Apply(std::string_view tag) {
    if (tag.starts_with('/')) return Close(ToLower(tag.substr(1)));
    const size_t equals = tag.find('=');
    const std::string name = ToLower(tag.substr(0, equals));
    // Without a value only b, i and u can open; a bare color, size or link is refused.
    if (equals == tag.npos) return Nest(name, 1);
    std::string_view value = tag.substr(equals + 1);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (name == "color") return Push(_colors, ParseColor(value));
    if (name == "size") return Push(_scales, ParseScale(value, _size));
    if (name != "link") return false;
    // The index that the link is about to get in `links`.
    _link = static_cast<int>(_links.size());
    _links.emplace_back(value);
    return true;
  }

  Markup Current() const {
    return {_scales.empty() ? 1 : _scales.back(),
            _colors.empty() ? std::nullopt : std::optional(_colors.back()),
            _link,
            _bold > 0,
            _italic > 0,
            _underline > 0};
  }

 private:
  template <class T>
  static bool Push(std::vector<T>& stack, const std::optional<T>& value) {
    if (value) stack.push_back(*value);
    return value.has_value();
  }

  bool Nest(std::string_view name, int step) {
    int* depth = name == "b" ? &_bold : name == "i" ? &_italic : name == "u" ? &_underline : nullptr;
    // The floor keeps a stray closing tag from cancelling the next opening one.
    if (depth) *depth = std::max(*depth + step, 0);
    return depth != nullptr;
  }

  bool Close(std::string_view name) {
    if (name == "color" && !_colors.empty()) _colors.pop_back();
    if (name == "size" && !_scales.empty()) _scales.pop_back();
    // Links do not stack: closing one leaves no link, even if another was opened before it.
    if (name == "link") _link = -1;
    // A known closing tag is accepted, and so removed from the text, even when nothing was open.
    return name == "color" || name == "size" || name == "link" || Nest(name, -1);
  }

  float _size;
  std::vector<std::string>& _links;
  std::vector<Color> _colors;
  std::vector<float> _scales;
  int _link = -1;
  int _bold = 0;
  int _italic = 0;
  int _underline = 0;
};

}  // namespace

RichText::RichText(std::string_view text, float size, bool isRich) {
  const std::u32string decoded = DecodeUtf8(text);
  OpenTags tags(size, links);
  for (size_t i = 0; i < decoded.size(); ++i) {
    char32_t character = decoded[i];
    const std::u32string_view rest = std::u32string_view(decoded).substr(i + 1, kLongestTag);
    if (const size_t length = isRich && character == '<' ? rest.find('>') : rest.npos; length != rest.npos) {
      const std::string tag = EncodeUtf8(rest.substr(0, length));
      const bool isBreak = ToLower(tag) == "br";
      if (isBreak || tags.Apply(tag)) {
        // Moves to the closing bracket, and the loop steps past it: a one-letter tag at index 0
        // leaves i at 2.
        i += length + 1;
        if (!isBreak) continue;
        character = '\n';
      }
    }
    // Makes a carriage return and line feed pair a single line break.
    if (character == '\r') continue;
    characters.push_back(character);
    markup.push_back(tags.Current());
  }
}

}  // namespace engine::ui
