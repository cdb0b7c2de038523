#pragma once
// The videos-needed note: how many 500-gold videos would cover the price of a map.
#include "economy/MapsInfoScriptObjectAble.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/UIText.h"

namespace wr {

class EventParam;

class UINote : public Component {
  public:
    Ref<GameObject> Note;
    Ref<UIText> textnumber;
    const MapsInfoScriptObjectAble* CurrentSelectmap = nullptr;

    /// Shows the note for `map` against the balance.
    void showFor(const MapsInfoScriptObjectAble& map);

    void onCreate() override;
    void onDestroy() override;

    static void reflect(TypeBuilder<UINote>& t) {
        t.field("Note", &UINote::Note).field("textnumber", &UINote::textnumber);
    }

  private:
    void onNote(const EventParam& p);
    void onGold();
};

} // namespace wr
