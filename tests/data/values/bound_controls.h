#pragma once

#include <ryx/platform/data/field.h>
#include <ryx/platform/ui/edit.h>

#include "support/people_store.h"
#include "support/test_bed.h"

#include <string>

namespace ryx::test {

/// The people on a shown form, with a plain edit that the focus can go to.
class TBoundTest : public TPeopleTest {
protected:
    TBoundTest() {
        Form().Show();
        Pump();
    }

    /// Moves the focus on to the plain edit, and gives what reached the application's handler meanwhile.
    std::string Leave() {
        return ReportedErrors([this] {
            Click(Other);
            Pump();
        });
    }

    void Key(int key) {
        TypeKey(key);
        Pump();
    }

    /// Posts another value into `column` of a record (counted from 1), and stays on that record.
    void Store(int record, std::string_view column, int value) {
        People().SetRecNo(record);
        People().Edit();
        Field(column).SetAsInteger(value);
        People().Post();
    }

    TEdit& Other = Make<TEdit>({250, 250, 390, 271});
};

}  // namespace ryx::test
