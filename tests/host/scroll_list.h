// A vertical list in a scroll view: a 100 x 200 view whose content (100 x 100·n, top-aligned) holds
// n rows of 100 x 100 stacked downwards from the top.
#pragma once

#include <vector>

#include "host/ui/ui.h"

struct ScrollList {
  host::ScrollView* scroll = nullptr;
  host::GameObject* root() const { return &scroll->gameObject(); }
  host::RectTransform* content = nullptr;
  std::vector<host::RectTransform*> rows;

  explicit ScrollList(int n, bool withViewport = false) {
    using host::GameObject;
    GameObject* root = GameObject::Create("List");
    auto& view = root->AddComponent<host::RectTransform>();
    view.setSizeDelta({100, 200});
    scroll = &root->AddComponent<host::ScrollView>();
    host::Transform* parent = &root->transform();
    if (withViewport) {
      GameObject* vp = GameObject::Create("Viewport", parent);
      auto& r = vp->AddComponent<host::RectTransform>();
      r.setSizeDelta({100, 200});
      scroll->viewport = &r;
      parent = &vp->transform();
    }
    GameObject* c = GameObject::Create("Content", parent);
    content = &c->AddComponent<host::RectTransform>();
    topAligned(*content, {100, 100.f * n}, 0);
    scroll->content = content;
    for (int i = 0; i < n; ++i) {
      auto& row = GameObject::Create(std::to_string(i + 1), &c->transform())->AddComponent<host::RectTransform>();
      topAligned(row, {100, 100}, -100.f * i);
      rows.push_back(&row);
    }
  }
  // The row's centre height in the view (0 is the view's middle).
  float rowCentre(int i) const {
    auto corners = rows[i]->GetWorldCorners();
    return (corners[0].y + corners[1].y) / 2 - scroll->transform().position().y;
  }

 private:
  static void topAligned(host::RectTransform& r, host::Vector2 size, float y) {
    r.setAnchorMin({0.5f, 1});
    r.setAnchorMax({0.5f, 1});
    r.setPivot({0.5f, 1});
    r.setSizeDelta(size);
    r.setAnchoredPosition({0, y});
  }
};
