#pragma once
// JSON text for the trace, written straight into the line, byte for byte as the JSON library
// would write the same document (compact, UTF-8 kept, invalid UTF-8 replaced).
#include <string>
#include <string_view>

namespace app {

void AppendJsonString(std::string& out, std::string_view text);
void AppendJsonNumber(std::string& out, double v);  // null for NaN and infinities
// A component's inspected fields (`"name":value,...` without braces) as one JSON object, with
// numbers and strings rewritten the library's way. False, with `out` untouched, for anything this
// reader does not take on (bad JSON, a repeated key, invalid UTF-8, a rare escape): the caller then
// goes the long way through the library.
bool AppendInspected(std::string& out, std::string_view body);

}  // namespace app
