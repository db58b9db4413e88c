// Encoding and decoding the tournament tables: the 16-row group and a long list (the semi-final list grows by
// four rows on every bracket visit).
#include <benchmark/benchmark.h>

#include "state/GameStorageCodec.h"

namespace {

tournamentTeamList rows(int n) {
  tournamentTeamList list;
  for (int i = 0; i < n; ++i)
    list.emplace_back("Team" + std::to_string(i % 32), "Player" + std::to_string(i), i, i % 4, true, 1, 2, 3, false);
  return list;
}

void BM_EncodeTournament(benchmark::State& state) {
  const auto list = rows(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(*GameStorageCodec::encode(list));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EncodeTournament)->Arg(16)->Arg(1000);

void BM_DecodeTournament(benchmark::State& state) {
  const auto bytes = *GameStorageCodec::encode(rows(static_cast<int>(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(GameStorageCodec::decodeTournament(bytes));
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.counters["file_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_DecodeTournament)->Arg(16)->Arg(1000);

}  // namespace
