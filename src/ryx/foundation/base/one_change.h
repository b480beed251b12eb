#pragma once

namespace ryx {

/// Runs `changes` as one update of `object` and announces it, also when they throw part-way.
template <class Object, class Changes>
void AsOneChange(Object& object, Changes changes) {
    object.BeginUpdate();
    try {
        changes();
    } catch (...) {
        object.Endupdate(true);
        throw;
    }
    object.Endupdate(true);
}

}  // namespace ryx
