#pragma once

// Everything that scenes and components need of the engine. This is the precompiled header.

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/noise.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/physics/smooth_damp.h"
#include "engine/physics/volume.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/picture_pixels.h"
#include "engine/render/pictures_ahead.h"
#include "engine/render/shader_values.h"
#include "engine/render/shapes.h"
#include "engine/scene/find.h"
#include "engine/scene/scene.h"
#include "engine/settings/settings.h"
#include "engine/tween/animation.h"
#include "engine/tween/animator.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweener.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/particles.h"
#include "engine/ui/regions.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

// The engine is the vocabulary of every layer above it, so its names go unqualified there.
using namespace engine;
