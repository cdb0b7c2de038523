#pragma once
// The map being played or chosen (in memory only) and the stored free-trial flag.
#include "core/SingletonBehaviour.h"

namespace wr {

class MapsInfoScriptObjectAble;

class LogicManager : public SingletonBehaviour<LogicManager> {
  public:
    /// The map being played or chosen, or none; a record owned by the catalogue.
    const MapsInfoScriptObjectAble* CurrrentMap = nullptr;
    /// The map the player could not afford, kept for the gold-video offer.
    const MapsInfoScriptObjectAble* CurrentSelectMapTemp = nullptr;

    /// The map being played is on free trial ("ISFREETRIAL" not 0).
    bool isFreeTrial() const;
    void setIsFreeTrial(bool freeTrial);
};

} // namespace wr
