#pragma once
// Inspection hook: components list their public fields by name for the trace.
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {

class GameObject;
class Component;
template <class T> class Ref;

// Collects "field": value pairs as JSON text; the trace writer embeds the result.
class Inspector {
public:
    void Field(std::string_view name, bool v);
    void Field(std::string_view name, int v);
    void Field(std::string_view name, float v);
    void Field(std::string_view name, double v);
    void Field(std::string_view name, std::string_view v);
    void Field(std::string_view name, const char* v) { Field(name, std::string_view(v)); }
    void Field(std::string_view name, const std::string& v) { Field(name, std::string_view(v)); }
    void Field(std::string_view name, const glm::vec3& v);
    void Field(std::string_view name, const std::vector<int>& v);
    void Field(std::string_view name, const std::vector<float>& v);
    void Field(std::string_view name, const std::vector<std::string>& v);
    // A reference shows as its target object's name, or null.
    void Field(std::string_view name, const GameObject* target);
    void Field(std::string_view name, const Component* target);
    template <class T>
    void Field(std::string_view name, const Ref<T>& ref) { Field(name, static_cast<const T*>(ref.get())); }
    // Enumerations show as their names ("NORMAL").
    void Enum(std::string_view name, std::string_view valueName) { Text(name, valueName); }
    void Null(std::string_view name) { Raw(name, "null"); }

    // Writes `"name": json` where json is already valid JSON text.
    void Raw(std::string_view name, std::string_view json);
    const std::string& Json() const { return body_; }  // without the surrounding braces
    bool Empty() const { return body_.empty(); }
    static std::string Quote(std::string_view text);

private:
    void Text(std::string_view name, std::string_view value);  // a quoted string value
    std::string body_;
};

}  // namespace engine
