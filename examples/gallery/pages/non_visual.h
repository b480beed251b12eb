#pragma once

#include <ryx/foundation/core/timer_pool.h>

#include <string>

#include "page.h"

namespace ryx::gallery {

/// Puts each component that has no look to work, and shows the outcome. Its files lie in the folder for temporary
/// files, and go with the page.
class TNonVisualPage : public TPage {
    RYX_CLASS(TNonVisualPage, TPage)
    static void Describe(TClassBuilder<TNonVisualPage>&);

public:
    using TPage::TPage;

private:
    void Start(TObject* sender);
    void RemoveFiles(TObject* sender);

    void PoolTick(TObject* sender, TRYXTimerIdent ident, int counter);
    void HiTick(TObject* sender);
    void SaveSetting(TObject* sender);
    void LoadSetting(TObject* sender);
    void WriteLog(TObject* sender);
    void SaveAndLoadList(TObject* sender);
    void PlayChime(TObject* sender);
    void PlayFromList(TObject* sender);

    void FillLists();
    void Say(std::string_view label, const std::string& text);

    int logEntries_ = 0;
};

}  // namespace ryx::gallery
