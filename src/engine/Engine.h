#pragma once

// What nearly every view needs. Rarer things are included where they are used.
#include "engine/actions/Actions.h"
#include "engine/core/Singleton.h"
#include "engine/input/Listeners.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Label.h"
