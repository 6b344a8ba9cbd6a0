#pragma once

#include "KorvaltCore.Game/Module.h"

namespace KorvaltCore::Game {

/// An authored record that is not a setting: a booster, an upgrade, a theme, a product.
class DataConfig : public Asset {};

/// A record that groups other records.
class DataConfigGroup : public DataConfig {};

}
