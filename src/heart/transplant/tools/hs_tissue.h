#pragma once

#include "heart/common/sp_bar.h"
#include "heart/transplant/tools/tray_tool.h"

namespace heart {

// Wipes the cut clean: each new touch soaks up a twentieth of the blood.
class HS_Tissue : public TrayTool {
 public:
  static constexpr const char* kTarget = "knife_blood";

  Ref<Image> blood_img;
  Ref<Image> bloodytissue_img;  // the stain on the tissue
  Ref<SP_Bar> ProgressBar;      // may be empty

 private:
  void OnStart() override;
  void OnPickedUp() override;
  void ChangeImages() override;
  void OnTriggerBegin(Node& other) override;
  void TissueBack() { Retire(4); }

  bool wiped = false;
};

}  // namespace heart
