#pragma once

#include "common/Design.h"

namespace boutique {

/// The only code that knows the keys of the store. Values live in the managers that own them.
class LocalManager : public engine::Singleton<LocalManager> {
public:
    /// Restores everything; runs once, at start.
    void readLocal();

    /// The review prompt's counters.
    void writeLocal_PingFen();
    /// The install id that the promotion server knows this installation by.
    void readLocal_NXAD();
    void writeLocal_NXAD();
    void writeLocal_Sound();
    void writeLocal_Collect();
    void writeLocal_Trophy();
    void writeLocal_Daily();
};

}  // namespace boutique
