#pragma once
// What a custom level's scene knows of its level file: the name, the file's hash and the
// kind of every piece, for the run's report and the map selection.
#include "platform/runtime/Reflect.h"

#include <string>
#include <vector>

namespace wr {

class CustomLevelInfo : public Component {
  public:
    std::string levelName;
    std::string fileHash;
    std::vector<std::string> pieceKinds; ///< the kind of each piece, in file order

    /// {kind: {"placed": n, "hit": m}} over the scene's pieces now.
    nlohmann::json hits() const;

    static void reflect(TypeBuilder<CustomLevelInfo>& t) {
        t.field("levelName", &CustomLevelInfo::levelName)
            .field("fileHash", &CustomLevelInfo::fileHash)
            .field("pieceKinds", &CustomLevelInfo::pieceKinds);
    }
};

} // namespace wr
