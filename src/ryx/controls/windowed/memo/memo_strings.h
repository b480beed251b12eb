#pragma once

#include <ryx/foundation/base/ryx_object.h>
#include <ryx/platform/runtime/stream.h>

#include <string>
#include <string_view>

namespace ryx {

class TRYXCustomMemo;
class TStrings;

/// A memo's text seen as lines, published as its `Lines`. Every operation works on the memo, and each edit goes
/// through the memo's line operations, so that it can be undone like typing.
class RYX_API TRYXMemoStrings : public TRYXObject {
    RYX_CLASS(TRYXMemoStrings, TRYXObject)
    static void Describe(TClassBuilder<TRYXMemoStrings>&);

public:
    explicit TRYXMemoStrings(TRYXCustomMemo& memo) : memo_(memo) {}

    /// Copies the text of another memo's lines.
    void Assign(const TPersistent& source) override;

    std::string GetText() const;
    std::string GetTextStr() const { return GetText(); }
    void SetText(const std::string& text);
    void SetTextStr(const std::string& text) { SetText(text); }

    std::string GetLine(int index) const;
    void SetLine(int index, std::string_view line);
    /// The memo's row count.
    int GetRows() const;

    void Insert(int index, std::string_view line);
    /// These insert at the index of the row count; `Add` answers the row count afterwards.
    int Add(std::string_view line);
    void Append(std::string_view line);
    /// The whole text of `strings`, in one insertion.
    void AddStrings(const TStrings& strings);
    void Delete(int index);
    void Move(int from, int to);
    void Exchange(int first, int second);
    void Clear();

    /// The text's bytes as they stand.
    void SaveToStream(TStream& stream) const;
    /// Reads from the position to the end, and makes that the text.
    void LoadFromStream(TStream& stream);
    void SaveToFile(const std::string& path) const;
    void LoadFromFile(const std::string& path);

private:
    TRYXCustomMemo& memo_;
};

}  // namespace ryx
