// What event handlers receive as their sender: a form or a control, known by its layout name.
#pragma once

#include <functional>
#include <string>

namespace forms {

class Component {
public:
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    const std::string& name() const { return name_; }

protected:
    explicit Component(std::string name) : name_(std::move(name)) {}

private:
    std::string name_;
};

// An event such as OnClick or OnChange; empty when no handler is bound.
using Event = std::function<void(Component& sender)>;

// Runs the handler bound to event, if any.
inline void fire(const Event& event, Component& sender) {
    if (event) event(sender);
}

}  // namespace forms
