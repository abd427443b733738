/*
 * Turns an event and its parameters into one line of JSON and appends it to a file in the data
 * folder.
 */
#include "sdk/clients/local/event_file.h"

#include <nlohmann/json.hpp>

#include "engine/platform/application.h"
#include "engine/platform/files.h"

namespace com::zembrix::sdk::clients {
namespace {

using Json = nlohmann::ordered_json;

// 5 << 20 is 5 * 1,048,576 = 5,242,880 bytes.
constexpr size_t kRotateAtBytes = 5 << 20;

struct ToJson {
  Json operator()(std::monostate) const { return nullptr; }
  Json operator()(const auto& value) const { return value; }
};

}  // namespace

void AppendEvent(std::string_view fileName, std::string_view event, const Fields& parameters) {
  Json line{{"event", event}, {"params", Json::object()}};
  // Assigning by key means that a name given twice appears once, with its last value.
  for (const auto& [name, value] : parameters) line["params"][name] = std::visit(ToJson(), value);
  // Line breaks inside texts are escaped by dump, so an event never spans two lines.
  engine::Files::Append(engine::Application::DataFolder() / fileName,
                        line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n', kRotateAtBytes);
}

}  // namespace com::zembrix::sdk::clients
