/*
 * Switches a gripping tool between empty and carrying. A piece is taken when the hand is empty,
 * and the tray counts while something is held, so Grip and Drop alternate.
 */
#include "dentist/treatment/tools/gripping_tool.h"

namespace dentist {

void GrippingTool::OnHit(Node& other) {
  if (other.tag == pieceTag && !haveAlreadyLeaf) {
    LogDebug("Leaf Collided");
    haveAlreadyLeaf = true;
    node().SetParent(*moveableParent);
    MarkSelected();
    Show(spriteOfMovableTool2);
    other.Destroy();
    Grip(other);
    onWorkBegun.Raise();
  } else if (other.tag == trayTag && haveAlreadyLeaf) {
    haveAlreadyLeaf = false;
    Show(spriteOfMovableTool);
    Drop();
  }
}

}  // namespace dentist
