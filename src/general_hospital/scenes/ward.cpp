/*
 * Draws the room behind a level's patient as one Ward node. Pieces are added from back to front,
 * so moving a call changes what covers what; the wall is always there, the rest depend on the
 * layout.
 */
#include "general_hospital/scenes/ward.h"

#include <fmt/format.h>

namespace general_hospital {
namespace {

std::string Piece(std::string_view name) { return fmt::format("general_hospital/ward/{}", name); }

}  // namespace

Node& AddWard(const LevelFrame& frame, const WardLayout& layout) {
  Node& ward = frame.canvas.Child("Ward");
  ward.SetSiblingIndex(frame.body.SiblingIndex());  // just under the body
  ward.Sprite("Wall", Piece("wall"));
  // Tests whether a place was given, not its value, so a floor at 0 is still drawn.
  if (layout.floor) ward.Sprite("Floor", Piece("floor")).At(0, *layout.floor);
  if (layout.window) ward.Sprite("Window", Piece("window")).At(*layout.window).Scaled(layout.scale);
  if (layout.monitor) {
    // Its arm reaches in from the wall, towards the screen's middle.
    const float side = layout.monitor->x < 0 ? -1.f : 1.f;
    // A negative x scale mirrors the picture: at scale 0.66, a monitor at x -255 gets (-0.66,
    // 0.66).
    ward.Sprite("Monitor", Piece("monitor"))
        .At(*layout.monitor)
        .Scaled(side * layout.scale, layout.scale);
  }
  if (layout.cabinet)
    ward.Sprite("Cabinet", Piece("cabinet")).At(*layout.cabinet).Scaled(layout.scale);
  if (layout.bed) ward.Sprite("Bed", Piece("bed")).At(*layout.bed).Scaled(layout.bedScale);
  if (layout.sheet) ward.Sprite("Sheet", Piece("sheet"));
  if (layout.mattress) ward.Sprite("Mattress", Piece("mattress")).At(0, *layout.mattress);
  if (layout.rail) ward.Sprite("Rail", Piece("rail")).At(*layout.rail).Scaled(layout.scale);
  return ward;
}

}  // namespace general_hospital
