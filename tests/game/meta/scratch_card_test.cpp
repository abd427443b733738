// The scratch card's deal: one prize in exactly three cells, any other item in at most two, and no deal at all when
// the pool cannot fill the card.
#include <gmock/gmock.h>

#include <map>

#include "game/meta/scratch_card/scratch_card_art.h"
#include "game/meta/scratch_card/scratch_card_scene.h"
#include "game/meta/scratch_card/scratcher_game_play.h"
#include "tests/support/engine_test.h"

namespace {

using namespace engine;
using namespace Scratcher_Meta;

class ScratchCardTest : public testing_support::EngineTest {
 protected:
  // Builds a card whose cells have an image but no sprite yet, so a cell that gets nothing is
  // tallied as "none". `items` takes that many from the front of the pool and must not exceed its
  // eight entries.
  Scratcher_GamePlay& MakeCard(int cells, int items) {
    Object& root = Scene::Root().AddChild("Card");
    auto& game = root.Add<Scratcher_GamePlay>();
    for (int i = 0; i < cells; ++i) {
      Object& cell = root.AddChild("Cell");
      auto& behaviour = cell.Add<Scratcher_CellBehaviour>();
      behaviour._rewardImage = ui::AddImage(cell, "Item", nullptr);
      game._scratchableCells.push_back(behaviour);
    }
    game._scriptableItems.assign(_pool.begin(), _pool.begin() + items);
    return game;
  }

  /// How many cells show each item, and how many are marked as the prize's.
  struct Tally {
    std::map<std::string, int> counts;
    int prizeCells = 0;
  };
  Tally Count(const Scratcher_GamePlay& game) const {
    Tally tally;
    for (const auto& cell : game._scratchableCells) {
      // Recognises the item by the sprite on show, not by the game's own record, so the tally
      // tells what a player would see.
      const auto item = std::ranges::find(_pool, cell->_rewardImage->_sprite, &ScratcherItems::cardIcon);
      tally.counts[item == _pool.end() ? "none" : (*item)->itemName]++;
      tally.prizeCells += cell->isPrizeItem;
    }
    return tally;
  }

  const std::vector<std::shared_ptr<const ScratcherItems>> _pool = MakeCardItems(8);
};

TEST_F(ScratchCardTest, EveryDealShowsThePrizeInExactlyThreeCellsAndNoOtherItemMoreThanTwice) {
  // Three cells go to the prize and six remain. The four other items at two each could fill eight,
  // so the deal has some choice left.
  Scratcher_GamePlay& game = MakeCard(9, 5);
  // Dealing the same card again must start afresh.
  for (int deal = 0; deal < 40; ++deal) {
    game.InitializeGamePlay();
    const Tally tally = Count(game);
    EXPECT_EQ(tally.prizeCells, 3);
    EXPECT_EQ(tally.counts.at(game.ResultItem()->itemName), 3);
    EXPECT_EQ(game.ItemsOnGame().size(), 9u);
    for (const auto& [name, count] : tally.counts) {
      if (name != game.ResultItem()->itemName) {
        EXPECT_LE(count, 2) << name;
      }
    }
    for (const auto& cell : game._scratchableCells) {
      // Checked in both directions: a marked cell shows the prize, and a cell that shows the prize
      // is marked.
      EXPECT_EQ(cell->isPrizeItem, cell->_rewardImage->_sprite == game.ResultItem()->cardIcon);
    }
  }
}

TEST_F(ScratchCardTest, ThreeCellsAllHoldThePrize) {
  // With no cells left after the prize, one item is enough.
  Scratcher_GamePlay& game = MakeCard(3, 1);
  game.InitializeGamePlay();
  EXPECT_EQ(Count(game).prizeCells, 3);
}

TEST_F(ScratchCardTest, APoolTooSmallForTheCardLogsAnErrorAndDealsNothing) {
  struct Case {
    int cells;
    int items;
    bool deals;
  };
  // A card can be dealt with at least three cells, at least one item, and no more cells than 3 + 2
  // * (items - 1). Four items fill up to nine cells and three fill up to seven, so 9 with 4 and 7
  // with 3 sit right on the limit, while 8 with 3 is one cell too many.
  for (const Case& test :
       {Case{9, 4, true}, {9, 3, false}, {7, 3, true}, {8, 3, false}, {2, 5, false}, {3, 0, false}, {0, 0, false}}) {
    Scratcher_GamePlay& game = MakeCard(test.cells, test.items);
    game.InitializeGamePlay();
    // Takes the errors out of the log, so the next case starts with none.
    const std::vector<std::string> errors = TakeLogged(LogType::Error);
    const std::string which = testing::PrintToString(std::pair(test.cells, test.items));
    EXPECT_EQ(errors.empty(), test.deals) << which;
    EXPECT_EQ(Count(game).prizeCells, test.deals ? 3 : 0) << which;
    if (!test.deals) {
      EXPECT_TRUE(game.ItemsOnGame().empty()) << which;
    }
  }
}

}  // namespace
