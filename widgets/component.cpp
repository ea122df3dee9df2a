#include "widgets/component.h"

TComponent::TComponent(TComponent* owner) {
    if (owner != nullptr) {
        owner->components_.push_back(this);
    }
}

TComponent::~TComponent() {
    DestroyComponents();
}

void TComponent::DestroyComponents() {
    while (!components_.empty()) {
        TComponent* last = components_.back();
        components_.pop_back();
        delete last;
    }
}
