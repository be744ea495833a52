/*
 * Turns pool keys of both kinds into text for log messages.
 */
#include "game/defense/defense_pools.h"

namespace legion::pool_detail {

std::string TagText(int tag) {
    return std::to_string(tag);
}

std::string TagText(BossId tag) {
    return BossIdName(tag);
}

}  // namespace legion::pool_detail
