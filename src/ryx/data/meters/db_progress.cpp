#include <ryx/data/meters/db_progress.h>

namespace ryx {

void TRYXDBProgress::Describe(TClassBuilder<TRYXDBProgress>& progress) {
    using T = TRYXDBProgress;
    progress.Property("DataSource", &T::DataSource, &T::SetDataSource);
    progress.Property("DataField", &T::DataField, &T::SetDataField);
    progress.Property("PercentMode", &T::PercentMode, &T::SetPercentMode).Default(true);
    progress.Event("OnDataChange", &T::OnDataChange);
}

void TRYXDBProgressFill::Describe(TClassBuilder<TRYXDBProgressFill>& progress) {
    using T = TRYXDBProgressFill;
    progress.Property("DataSource", &T::DataSource, &T::SetDataSource);
    progress.Property("DataField", &T::DataField, &T::SetDataField);
    progress.Property("PercentMode", &T::PercentMode, &T::SetPercentMode).Default(true);
    progress.Event("OnDataChange", &T::OnDataChange);
}

}  // namespace ryx
