// Forgetting all progress, as the home screen's and the settings' reset buttons do.
#pragma once

class ProgressReset {
 public:
  // Deletes every stored value (and saves), and clears the world cup and the league held in memory;
  // the coin balance returns to the starting balance through the coin ledger.
  static void ResetAll();
};
