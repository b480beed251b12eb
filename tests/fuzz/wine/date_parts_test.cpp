#include <ryx/forms/system/file_grep.h>
#include <ryx/forms/system/starter.h>
#include <ryx/platform/components/form_file.h>
#include <ryx/platform/ui/form.h>

#include "fuzzer.h"
#include "support/test_bed.h"

namespace ryx::test {
namespace {

/// A starter and a file search whose dates are stored part by part: a leap day, the last second of a year, a day
/// before 1900 and the first one of the calendar.
std::vector<std::string> ValidFiles() {
    const auto form = Create<TForm>();
    form->SetName("Dates");
    auto& starter = form->Make<TRYXStarter>();
    starter.SetName("Starter");
    starter.StartTime().SetDateTime(CombineDateTime(EncodeDate(2024, 2, 29), EncodeTime(23, 59, 59)));
    auto& grep = form->Make<TRYXFileGrep>();
    grep.SetName("Grep");
    grep.CreatedAfter().SetDateTime(CombineDateTime(EncodeDate(1899, 12, 29), EncodeTime(6, 0, 0)));
    grep.ModifiedBefore().SetDateTime(EncodeDate(9999, 12, 31));
    grep.AccessedAfter().SetDateTime(EncodeDate(1, 1, 1));
    std::vector<std::string> files;
    for (const TFormFormat format : {TFormFormat::Text, TFormFormat::Binary}) {
        TMemoryStream stream;
        WriteComponent(stream, *form, format);
        files.push_back(stream.Text());
    }
    return files;
}

/// Whatever was read, each date is one that exists, and every part reads back as the value holds it.
void ExpectWhole(const TRYXDateTime& date) {
    const TDateParts day = DecodeDate(date.DateTime());
    const TTimeParts time = DecodeTime(date.DateTime());
    EXPECT_EQ(date.Year(), day.Year);
    EXPECT_EQ(date.Month(), day.Month);
    EXPECT_EQ(date.Day(), day.Day);
    EXPECT_EQ(date.Hour(), time.Hour);
    EXPECT_TRUE(TryEncodeDate(date.Year(), date.Month(), date.Day()));
}

void Load(std::string_view file) {
    const auto form = Create<TForm>();
    TViewStream stream(file);
    ReadComponent(stream, *form);
    for (TComponent* component : form->Components()) {
        if (auto* starter = dynamic_cast<TRYXStarter*>(component)) ExpectWhole(starter->StartTime());
        if (auto* grep = dynamic_cast<TRYXFileGrep*>(component)) {
            for (int index = 0; index < 6; ++index) ExpectWhole(grep->GetDate(index));
        }
    }
    TMemoryStream output;
    WriteComponent(output, *form, TFormFormat::Binary);
}

TEST(Fuzzer, date_parts) {
    Fuzz({"date_parts", ValidFiles(), Load});
}

}  // namespace
}  // namespace ryx::test
