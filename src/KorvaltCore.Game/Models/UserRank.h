#pragma once

namespace KorvaltCore::Game {

/// How well the player does, as the complexity tuner sees it.
enum class UserRank { None, Newbie, Trainee, Virtuoso, Expert, Hacker };

}
