#pragma once
#ifndef DRAWPOKER_LAYER_PLATFORM
#error "platform/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Something with a name that belongs to an owner. The owner keeps its components, in
// creation order, for its own life, and finds them by name without regard to case.
class TComponent {
 public:
  explicit TComponent(TComponent* owner = nullptr) : owner_(owner) {}
  virtual ~TComponent() = default;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  TComponent* Owner() const { return owner_; }

  // Creates a component owned by this one.
  template <class T, class... Args>
  T& Add(std::string name, Args&&... args) {
    auto component = std::make_unique<T>(*this, std::forward<Args>(args)...);
    T& added = *component;
    added.SetName(std::move(name));
    components_.push_back(std::move(component));
    return added;
  }

  // The owned component of that name (case ignored), or null.
  TComponent* FindComponent(std::string_view name) const;

  template <class T>
  T* Find(std::string_view name) const {
    return dynamic_cast<T*>(FindComponent(name));
  }

  const std::vector<std::unique_ptr<TComponent>>& Components() const { return components_; }

 protected:
  // Destroys the owned components that `doomed` picks; the others keep their order.
  void DestroyComponents(const std::function<bool(const TComponent&)>& doomed);

 private:
  TComponent* owner_;
  std::string name_;
  std::vector<std::unique_ptr<TComponent>> components_;
};

// Compares two names as component lookup does: letters without regard to case.
bool SameName(std::string_view a, std::string_view b);
// The order that goes with SameName: whether `a` sorts before `b`, letters without regard to case.
bool NameBefore(std::string_view a, std::string_view b);
