#pragma once

#include "eye/common/scenes/tools.h"
#include "kit/kit.h"

// The pieces that the sight tests share, for the clinic's canvas.
namespace eye {

// The kit's child in the examination chair. The node is the middle of the head, with the face.
// Her faces: the ward's, but she keeps her eyes open when pleased, and winces instead of crying.
inline constexpr const char* kFaces = "eye/faces";

Node& SeatedPatient(Node& parent, int kitPatient, kit::Mood mood = kit::Mood::Calm);
// The nurse and what she says, under the banner. They take the screen above y = 630.
Text& AddInstruction(Node& canvas, std::string words = "");
// Its hand is the node's descendant "Hand".
GuideHand& AddIdleHint(Node& parent, float patience, std::function<GuideHand::Move()> nextMove);

}  // namespace eye
