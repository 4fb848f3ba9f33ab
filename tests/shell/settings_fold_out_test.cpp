/*
 * Builds the settings fold-out with a home and a music button, then taps through it once: out,
 * music on, music off and back. The music switch stores its state, changes its icon and tells its
 * listeners, whose calls are gathered in one string to prove their order.
 */
#include "shell/settings_fold_out.h"

#include "shell_test.h"

namespace shell {
namespace {

using FoldOutTest = ShellTest;

TEST_F(FoldOutTest, SlidesOutSwitchesTheMusicAndSlidesBack) {
  std::string heard;
  BuildCanvas([&](Node& canvas) {
    const auto parts = kit::SettingsFoldOut(canvas, {0, 300});
    auto& foldOut = parts.root.Add<SlidingFoldOut>(parts.settings.Require<Button>());
    foldOut.leaves = {{parts.home, {0, -107}, 0, 0.2f}, {parts.music, {0, -212}, 0.2f, 0.4f}};
    kit::OnClick(parts.settings).Add(foldOut, &SlidingFoldOut::settingBtnClick);
    auto& music = parts.root.Add<MusicSwitch>(kit::IconOf(parts.music));
    music.onSwitchedOn.Add([&] { heard += "on "; });
    music.onSwitchedOff.Add([&] { heard += "off"; });
    kit::OnClick(parts.music).Add(music, &MusicSwitch::MusicBtnClick);
  });
  Node& music = *FindNode("Music");
  // With nothing switched on yet, the icon has to start as off.
  EXPECT_EQ(kit::IconOf(music).picture.Name(), kit::icon::kMusicOff);

  TapOn("Settings");
  // Must be ignored. If it were obeyed, the buttons would slide back and the music button would
  // not reach -212.
  TapOn("Settings");  // too soon
  RunSeconds(0.5f);
  EXPECT_EQ(music.LocalPosition().y, -212);
  TapOn("Music");
  EXPECT_TRUE(MyUtils::GetBool("keysound"));
  EXPECT_EQ(kit::IconOf(music).picture.Name(), kit::icon::kMusicOn);
  TapOn("Music");
  EXPECT_EQ(heard, "on off");

  TapOn("Settings");
  // Once folded in, the button is back where it began, at 0.
  RunSeconds(0.7f);
  EXPECT_EQ(music.LocalPosition().y, 0);
}

}  // namespace
}  // namespace shell
