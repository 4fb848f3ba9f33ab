/*
 * Checks images, sliders and particles by their geometry, without rendering pixels. Tracing hands
 * itself to a graphic's Draw as the painter and keeps each piece it is given, a transform and the
 * part of the screen covered, so that At can tell which point of the picture shows at a pixel. The
 * pictures are EngineTest's 100 by 100 square and 200 by 50 flag.
 */
#include "engine/render/painter.h"
#include "engine_test.h"

namespace {

using Images = EngineTest;

// Remembers the pieces that a graphic draws.
class Tracing final : public Painter {
 public:
  explicit Tracing(const Graphic& graphic) { graphic.Draw(*this, {}); }

  // The point of the picture, from 0 to 1, that shows at the pixel.
  std::optional<Vec2> At(Vec2 pixel) const {
    // Tries a tiny square around the pixel against each part. The first piece that meets it wins,
    // and undoing its transform gives the picture's coordinates.
    for (const auto& [toScreen, part] : pieces) {
      if (!part.Within(Rect::Around(pixel, Vec2(0.5f))).Empty()) return toScreen.Undo(pixel);
    }
    return {};
  }

  std::vector<std::pair<Affine, Polygon>> pieces;

 private:
  void DrawPicture(const Picture&, const Affine& toScreen, const Polygon& part, Color) override {
    pieces.emplace_back(toScreen, part);
  }
  void DrawText(const std::string&, const TextStyle&, const Affine&, Color) override {}
};

TEST_F(Images, SizeAndPivotFollowThePictureUntilTheyAreSet) {
  Image& image = canvas->Sprite("it", "square").image();
  image.picture = "flag";
  EXPECT_THAT(image.Area().min, IsAt(0, -50));
  EXPECT_THAT(image.Area().max, IsAt(200, 0));
  // The set size and pivot survive the change of picture. SetNativeSize then goes back to 100 by
  // 100 but keeps the pivot, so min x moves from -10 to -100.
  image.SetSize({10, 20}).SetPivot({1, 0}).picture = "square";
  EXPECT_THAT(image.Area().min, IsAt(-10, 0));
  EXPECT_THAT(image.SetNativeSize().Area().min, IsAt(-100, 0));
}

TEST_F(Images, AnUnknownPictureOrClipIsAnError) {
  EXPECT_FALSE(Picture("lost"));
  EXPECT_FALSE(Clip("unheard"));
  EXPECT_THAT(TakeLoggedErrors(), ElementsAre(HasSubstr("lost"), HasSubstr("unheard")));
}

TEST_F(Images, AFillShowsItsShareOfThePictureUnstretched) {
  // Clockwise starts at the top: 0.125 is 45 degrees, which takes in (20, 40) at about 27 but not
  // (40, 20) at 63. An amount of 7 shows the whole picture and nothing beyond its edge at -50.
  const struct {
    Fill fill;
    float amount;
    Vec2 shown, cut;
  } cases[] = {
      {Fill::FromLeft, 0.25f, {-30, 40}, {-20, 40}},   {Fill::FromRight, 0.25f, {30, 40}, {20, 40}},
      {Fill::FromBottom, 0.75f, {40, 20}, {40, 30}},   {Fill::FromTop, 0.75f, {40, -20}, {40, -30}},
      {Fill::Clockwise, 0.125f, {20, 40}, {40, 20}},   {Fill::Clockwise, 0.5f, {5, -40}, {-5, -40}},
      {Fill::Clockwise, 0.875f, {-40, 20}, {-20, 40}}, {Fill::Clockwise, 7, {-5, 40}, {-55, 40}}};
  for (const auto& [fill, amount, shown, cut] : cases) {
    SCOPED_TRACE(fmt::format("fill {} to {}", static_cast<int>(fill), amount));
    Image& image = canvas->Sprite("it", "square").image().SetFillAmount(amount);
    image.fill = fill;
    const Tracing drawn(image);
    EXPECT_THAT(drawn.At(Pixel(shown.x, shown.y)), testing::Optional(IsNear(shown / 100.f + 0.5f)));
    EXPECT_FALSE(drawn.At(Pixel(cut.x, cut.y)));
  }
}

TEST_F(Images, AnOffsetWrapsRoundAndASlicedBorderKeepsItsSize) {
  Image& trace = canvas->Sprite("trace", "square").image();
  trace.textureOffset = {-1.75f, 0};
  // Pixel -40 is 0.1 across the picture, and 0.1 - 1.75 = -1.65 wraps to 0.35.
  EXPECT_THAT(Tracing(trace).At(Pixel(-40, 0)), testing::Optional(IsAt(0.35f, 0.5f)));
  EXPECT_THAT(Tracing(trace).At(Pixel(40, 0)), testing::Optional(IsAt(0.15f, 0.5f)));

  Image& panel = canvas->Sprite("panel", "square").image().SetSize({600, 400});
  panel.sliceBorder = {20, 20};
  EXPECT_THAT(Tracing(panel).At(Pixel(-290, 190)), testing::Optional(IsAt(0.1f, 0.9f)));
  // The middle stretches 0.2 to 0.8 of the picture over 560 pixels: 140 is 420 / 560 = 0.75 along
  // it, so 0.2 + 0.75 * 0.6 = 0.65.
  EXPECT_THAT(Tracing(panel).At(Pixel(140, 0)), testing::Optional(IsAt(0.65f, 0.5f)));
}

TEST_F(Images, ColourAlphaIsStoredUnclampedAndMultipliesTheCrossFade) {
  Image& image = canvas->Sprite("it", "square").image();
  Image& child = image.node().Sprite("child", "square").image();
  image.color.a = 1.5f;
  image.CrossFadeAlpha(0, 1);
  RunFrames(30);
  // The 1.5 counts as 1 when shown, times a fade of 0.5. Taking 1 off then leaves 0.5 rather than
  // 0, because the 1.5 was kept.
  EXPECT_FLOAT_EQ(image.ShownAlpha(), 0.5f);
  image.color.a -= 1;
  EXPECT_FLOAT_EQ(image.ShownAlpha(), 0.25f);
  EXPECT_EQ(child.ShownAlpha(), 1);
}

TEST_F(Images, ANewCrossFadeTakesOverFromWhereTheOldOneWas) {
  Image& image = canvas->Sprite("it", "square").image();
  image.CrossFadeAlpha(0, 1);
  RunFrames(30);
  SetTimeScale(0);
  image.CrossFadeAlpha(1, 0.1f, Clock::Real);
  RunFrames(3);
  // Three frames are 0.05 s, half of the new fade, so it is halfway from 0.5 to 1; on real time, a
  // time scale of 0 does not stop it.
  EXPECT_FLOAT_EQ(image.FadeAlpha(), 0.75f);
  SetTimeScale(1);
  RunSeconds(1);
  EXPECT_EQ(image.FadeAlpha(), 1);
}

TEST_F(Images, GroupsMultiplyAndMasksIntersectDownTheTree) {
  Node& outer = canvas->Child("outer");
  Node& inner = outer.Child("inner").At(50, 0);
  for (Node* node : {&outer, &inner}) {
    node->Add<CanvasGroup>(0.5f);
    node->Add<RectMask>(Vec2(200));
  }
  const Inherited below = Inherited().Through(outer).Through(inner);
  EXPECT_EQ(below.alpha, 0.25f);
  // Outer spans -100 to 100 across and inner, moved by 50, spans -50 to 150, so they share -50 to
  // 100.
  EXPECT_THAT(below.clip.min, IsNear(Pixel(-50, -100)));
  EXPECT_THAT(below.clip.max, IsNear(Pixel(100, 100)));
}

TEST_F(Images, ASliderKeepsFractionsWithinItsRange) {
  Node& bar = canvas->Sprite("bar", "flag");
  Slider& slider = bar.Add<Slider>(bar.image(), 10.f);
  for (const auto& [given, kept] : {std::pair{2.5f, 2.5f}, {11.f, 10.f}, {-1.f, 0.f}}) {
    slider.SetValue(given);
    EXPECT_EQ(slider.Value(), kept);
    EXPECT_EQ(bar.image().FillAmount(), kept / 10);
  }
}

TEST_F(Images, ParticlesOutliveTheirFlowButNotTheirNodesHiding) {
  const ParticleStyle style{.pictures = {"square"}, .burst = 5, .rate = 20, .life = {1}};
  Particles& sparkles = canvas->Child("sparkles").Add<Particles>(style);
  RunFrames(31);
  sparkles.Stop();
  // The burst of 5 plus half a second at 20 a second makes 15.
  EXPECT_THAT(Tracing(sparkles).pieces, testing::SizeIs(15));
  EXPECT_NEAR(FramesUntil([&] { return !sparkles.IsPlaying(); }), 59, 2);

  sparkles.Play();
  sparkles.node().SetActive(false);
  sparkles.node().SetActive(true);
  // Hiding drops the old particles, and showing the node again starts with a fresh burst of 5.
  EXPECT_THAT(Tracing(sparkles).pieces, testing::SizeIs(5));
}

}  // namespace
