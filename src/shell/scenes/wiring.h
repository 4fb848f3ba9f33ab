#pragma once

#include "kit/buttons.h"
#include "shell/settings_fold_out.h"

// Bindings for classes that differ from clinic to clinic but name their handlers alike.
namespace shell {

// The five handlers of a dragged tool, on its own node.
template <class Tool>
void BindToolPointer(Tool& tool) {
  PointerEvents& pointer = tool.node().Pointer();
  pointer.onDown.Add(tool, &Tool::ObjectPointerDown);
  pointer.onBeginDrag.Add(tool, &Tool::ObjectBeginDrag);
  pointer.onDrag.Add(tool, &Tool::ObjectDrag);
  pointer.onEndDrag.Add(tool, &Tool::ObjectEndDrag);
  pointer.onUp.Add(tool, &Tool::ObjectPointerUp);
}

// Adds a `Bar` with its `foldOut` and `musicSwitch`, and binds the three buttons. Home and music
// drop down below the gear, at `leafScale` so that they stand apart, unless given other `leaves`.
template <class Bar>
Bar& AddSettingsBar(const kit::FoldOutParts& parts, const std::string& homeScene, float leafScale) {
  auto& bar = parts.root.Add<Bar>();
  bar.musicSwitch = parts.music.Add<MusicSwitch>(kit::IconOf(parts.music));
  bar.foldOut = parts.root.Add<SlidingFoldOut>(parts.settings.Require<Button>());
  bar.foldOut->leaves = {
      {.button = parts.home.Scaled(leafScale), .offset = {0, -107}, .closeDelay = 0.2f},
      {.button = parts.music.Scaled(leafScale),
       .offset = {0, -212},
       .openDelay = 0.2f,
       .closeDelay = 0.4f}};
  kit::OnClick(parts.settings).Add(bar, &Bar::settingBtnClick);
  kit::OnClick(parts.home).Add(bar, &Bar::HomeButtonClick, homeScene);
  kit::OnClick(parts.music).Add(bar, &Bar::MusicBtnClick);
  return bar;
}

}  // namespace shell
