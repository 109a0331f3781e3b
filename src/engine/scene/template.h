#pragma once

#include "engine/scene/node.h"

namespace engine {

/// A name and a function that builds a tree of nodes. Content keeps each in a static and hands out references.
/// The tree is built whole and put in its place before any of it wakes.
class Template {
public:
    using Builder = std::function<void(Node& root)>;

    Template(std::string name, Builder build);
    ~Template();
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;

    const std::string& Name() const { return name_; }

    /// With the local pose that the builder gave it. An empty parent means the top of the scene.
    Node& Instantiate(Ref<Node> parent = nullptr) const;
    /// At a world position and rotation.
    Node& Instantiate(Vec3 position, Quat rotation, Ref<Node> parent = nullptr) const;
    /// A copy that never wakes, for reading the template's components. Built on first use.
    Node& Prototype() const;

    /// Every template that the program has made so far, oldest first.
    static const std::vector<const Template*>& Known();

private:
    Node& Build() const;

    std::string name_;
    Builder build_;
    mutable Ref<Node> prototype_;
};

/// A link to a template, which may be empty. Using an empty one throws.
class TemplateRef {
public:
    TemplateRef() = default;
    TemplateRef(std::nullptr_t) {}
    TemplateRef(const Template& target) : target_(&target) {}
    TemplateRef(const Template&&) = delete;

    explicit operator bool() const { return target_; }
    const Template* operator->() const { return &**this; }
    const Template& operator*() const { return target_ ? *target_ : throw DeadReference(); }
    const Template* Get() const { return target_; }
    bool operator==(const TemplateRef&) const = default;

private:
    const Template* target_ = nullptr;
};

} // namespace engine
