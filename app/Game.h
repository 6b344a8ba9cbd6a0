#pragma once

/// Starts the game in the running app, whichever host runs it. Throws if another copy is using the save.
void StartGame();
