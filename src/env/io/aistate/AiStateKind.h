#pragma once

#include "env/io/aistate/UioAiState.h"

#include <type_traits>

namespace Env::Io {

// The high and low signal event classes of a quantity for the kind of input a state base
// stands for: on-board (AiState) or universal I/O pin (UioAiState).
template<typename Base, typename Traits>
struct AiStateKind
{
    static constexpr bool isUio = std::is_base_of_v<UioAiState, Base>;
    static constexpr int highEvent = isUio ? Traits::uioHighEvent : Traits::highEvent;
    static constexpr int lowEvent = isUio ? Traits::uioLowEvent : Traits::lowEvent;
};

} // namespace Env::Io
