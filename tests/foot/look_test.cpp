#include "clinic_test.h"
#include "support/camera.h"

namespace foot {
namespace {

class LookTest : public ClinicTest {};

TEST_F(LookTest, DISABLED_Selection) {
  Enter(kSelectionScene);
  Camera(*game).Save("/tmp/foot_selection.png");
}

}  // namespace
}  // namespace foot
