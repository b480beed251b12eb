#pragma once

#include <ryx/controls/windowed/lists/header_control.h>
#include <ryx/controls/windowed/scrolling/scroll_box.h>
#include <ryx/foundation/core/ini_ctrl.h>
#include <ryx/platform/ui/cursor.h>
#include <ryx/platform/ui/list_box.h>

#include <string>
#include <vector>

namespace ryx {

class TRYXListBox;

RYX_ENUM(TRYXLBGridLines, glNone, glHorizontal, glVertical, glBoth);

/// `section` counts from 0; `width` is its new width.
using TSectionEvent = TEvent<void(TObject* sender, int section, int width)>;

/// Reads the sections of form files that predate the header's own, as "Sections". It writes nothing.
class RYX_API TRYXHeaderStrings : public TStringList {
    RYX_CLASS(TRYXHeaderStrings, TStringList)
    static void Describe(TClassBuilder<TRYXHeaderStrings>&);

public:
    explicit TRYXHeaderStrings(TRYXListBox& listBox) : listBox_(listBox) {}

protected:
    void DefineProperties(TFiler& filer) override;

private:
    TRYXListBox& listBox_;
};

/// A list of items in columns under a header. Each item is one string whose columns are parted by `Delimiter`; column i
/// shows under section i of the header, and columns beyond the last section do not show. The user sizes the columns on
/// the header; their widths can be kept in a settings store under `Section` and `IniKey`, read once the form is loaded
/// and written when the list box goes.
///
/// With a `VirtualWidth` the columns may be wider than the control, which then scrolls sideways while the list scrolls
/// down.
///
/// Most properties are those of the list or the header inside. The editors reach them through the indexed accessors:
/// `GetBool` 0 `Enabled`, 1 `ExtendedSelect`, 2 `HeaderVisible`, 3 `MultiSelect`, 4 `Sorted`, 5 `AllowResize`,
/// 6 `ShowHint`, 7 `ParentShowHint`, 8 `TabStop`, 12 `HeaderHotTrack`; `GetInteger` 0 `HeaderHeight`, 1 `ItemIndex`,
/// 2 `TopIndex`, 3 `SelCount`, 4 `ItemHeight`, 5 the number of sections; `GetColor` 0 `Color`, 1 `SelectedColor`,
/// and for the setter also 2 `GridHorzColor` and 3 `GridVertColor`; `GetFont` 0 `HeaderFont`, 1 `Font`; `GetCursor`
/// 0 `Cursor`, 1 `DragCursor`. Other indexes read false, 0, white or null, and set nothing.
class RYX_API TRYXListBox : public TRYXCustomScrollBox {
    RYX_CLASS(TRYXListBox, TRYXCustomScrollBox)
    static void Describe(TClassBuilder<TRYXListBox>&);

public:
    explicit TRYXListBox(const TInit& init);

    bool GetBool(int index) const;
    void SetBool(int index, bool value);
    int GetInteger(int index) const;
    void SetInteger(int index, int value);
    TColor GetColor(int index) const;
    void SetColor(int index, TColor color);
    TFont* GetFont(int index);
    void SetFont(int index, const TFont& font);
    TCursor GetCursor(int index) const;
    void SetCursor(int index, TCursor cursor);

    TColor GridHorzColor() const { return gridHorzColor_; }
    TColor GridVertColor() const { return gridVertColor_; }

    TRYXLBGridLines GridLines() const { return gridLines_; }
    void SetGridLines(TRYXLBGridLines lines);

    char Delimiter() const { return delimiter_; }
    void SetDelimiter(char delimiter);

    /// The list is always drawn by the list box; `lbStandard` draws the columns itself, the other styles leave that to
    /// `OnDrawItem` when it is set.
    TListBoxStyle Style() const { return style_; }
    void SetListBoxStyle(TListBoxStyle style);

    /// 0: the columns fit the control. Negative values are ignored.
    int VirtualWidth() const { return virtualWidth_; }
    void SetVirtualWidth(int width);

    TStrings& Items() { return list_.Items(); }
    TStrings& GetItems() { return list_.Items(); }
    void SetItems(const TStrings& items) { list_.SetItems(items); }
    THeaderSections& HeaderSections() { return header_.Sections(); }
    void SetHeaderSections(const THeaderSections& sections) { header_.SetSections(sections); }

    /// The reader of older form files; null once a loaded list box runs.
    TRYXHeaderStrings* GetHeaderStrings() { return sectionsAlive_ ? &sections_ : nullptr; }
    /// Always raises `Exception`: the property is only read from older form files.
    void SetHeaderStrings(const TRYXHeaderStrings& strings);

    TCanvas& GetCanvas() { return list_.Canvas(); }
    bool GetSelected(int index) const { return list_.Selected(index); }
    void SetSelected(int index, bool selected) { list_.SetSelected(index, selected); }
    void Clear() { list_.Clear(); }
    /// `point` is in the list's client area.
    int ItemAtPos(TPoint point, bool existing) const { return list_.ItemAtPos(point, existing); }
    void SetFocus() override;

    /// Joins the values with `Delimiter` into a new item, and returns its index.
    int AddLine(const std::vector<std::string>& values);
    /// Column `part` of an item, from 0; empty where it has none.
    std::string ItemPart(int index, int part) const;
    void SetItemPart(int index, int part, const std::string& value);
    std::string GetPartString(std::string_view item, int part) const;

    /// Sets up the list's canvas for an item, and fills its background.
    void PrepareDrawItem(const TRect& rect, TOwnerDrawState state);

    /// The widths of the sections, joined by ","; and the reverse, which adds the sections that are missing. A value
    /// that is no integer raises `EConvertError`.
    std::string GetIniString() const;
    void SetIniString(const std::string& text);

    /// Read the widths from the store that `IniUse` names, or write them there, and fire the event.
    void ReadData() { DoReadData(); }
    void WriteData() { DoWriteData(); }

    TRYXIniCtrl* IniLink() const { return iniLink_.Get(); }
    void SetIniLink(TRYXIniCtrl* link);
    TRYXIniUse IniUse() const { return iniUse_; }
    void SetIniUse(TRYXIniUse use) { iniUse_ = use; }
    const std::string& Section() const { return section_; }
    void SetSection(const std::string& section) { section_ = section; }
    const std::string& IniKey() const { return iniKey_; }
    void SetIniKey(const std::string& key) { iniKey_ = key; }

    void SetHint(const std::string& hint);
    void SetDragMod(TDragMode mode) { list_.SetDragMode(mode); }
    void SetImeMode(TImeMode mode) { list_.SetImeMode(mode); }
    void SetImeName(const std::string& name) { list_.SetImeName(name); }

    /// The parts inside.
    TRYXHeaderControl& Header() { return header_; }
    TListBox& List() { return list_; }

    /// `OnDrawItem` draws the items of the owner-drawn styles, with the list as `control`.
    TDrawItemEvent OnDrawItem;
    /// Fire, with the header as the sender, after the user or `SetIniString` has sized a section.
    TSectionEvent OnHeaderSized;
    TSectionNotifyEvent OnHeaderSectionResize;
    /// Fire after the widths have been read or written, also without a store.
    TRYXIniCtrlEvent OnIniReadData;
    TRYXIniCtrlEvent OnIniWriteData;

protected:
    virtual void DoReadData();
    virtual void DoWriteData();

    void DrawItem(TWinControl* control, int index, TRect rect, TOwnerDrawState state);
    void HeaderSized(TObject* header, THeaderSection& section);

    void DefineProperties(TFiler& filer) override;
    void Loaded() override;
    void ReadState(TReader& reader) override;
    void Notification(TComponent* component, TOperation operation) override;
    void AlignControls(TControl* control, TRect& rect) override;
    void Resize() override;
    void Dispatch(TMessage& message) override;
    void BeforeDestruction() override;
    /// Leaves out the header and the list, which the list box makes itself.
    std::vector<TComponent*> GetChildren(const TComponent& root) const override;

private:
    friend class TRYXHeaderStrings;

    void AddLegacySections(TReader& reader);
    TRYXIniCtrl* Store() const;
    void DrawColumns(const TRect& rect, std::string_view text);
    void DrawGridLines(const TRect& rect);
    std::vector<int> SectionWidths() const;

    TRYXHeaderControl& header_;
    TRYXHeaderStrings sections_{*this};
    char delimiter_ = ';';
    TRYXLBGridLines gridLines_ = TRYXLBGridLines::glNone;
    TListBox& list_;
    TListBoxStyle style_ = TListBoxStyle::lbStandard;
    TColor gridHorzColor_ = TColor(0xC0C0C0);
    TColor gridVertColor_ = TColor(0xC0C0C0);
    TColor selectedColor_ = clHighlight;
    int virtualWidth_ = 0;
    TWeakPtr<TRYXIniCtrl> iniLink_;
    TRYXIniUse iniUse_ = TRYXIniUse::ioNone;
    std::string section_ = "Common";
    std::string iniKey_ = "ListBoxData";
    bool sectionsAlive_ = true;
    bool aligning_ = false;
};

}  // namespace ryx
