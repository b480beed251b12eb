#pragma once

#include <ryx/platform/data/data_source.h>
#include <ryx/platform/data/memory_data_set.h>
#include <ryx/platform/runtime/stream.h>

#include "support/event_log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ryx::test {

/// Five people, in the form in which a table file holds them.
inline constexpr std::string_view kPeople =
    "Name:String(20),Age:Integer,Member:Boolean,Born:DateTime,Weight:Float\r\n"
    "Ada,36,true,1815-12-10,61.5\r\n"
    "Blaise,39,false,1623-06-19,\r\n"
    "Carl,77,true,1777-04-30 06:00:00,70.25\r\n"
    "Dora,,,,\r\n"
    "Emmy,53,true,1882-03-23,58\r\n";

/// A data set of `kPeople`, open, and a data source on it.
class People : public testing::Test {
protected:
    People() {
        TMemoryStream text(kPeople);
        people->LoadFromStream(text);
        source->SetDataSet(people.get());
    }

    /// The names of the records as the data set sees them, moving through them from the first.
    std::string Names() {
        std::string names;
        for (people->First(); !people->Eof(); people->Next()) names += people->FieldByName("Name").AsString()[0];
        return names;
    }

    std::string Name() const { return people->FieldByName("Name").AsString(); }

    std::unique_ptr<TMemoryDataSet> people = Create<TMemoryDataSet>();
    std::unique_ptr<TDataSource> source = Create<TDataSource>();
    TEventLog Log;
};

}  // namespace ryx::test
