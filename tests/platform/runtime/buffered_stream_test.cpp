/*
 * Checks that a buffered stream returns the bytes of its source from the position the source had
 * when it was wrapped.
 */
#include <ryx/platform/runtime/buffered_stream.h>

#include <gtest/gtest.h>

namespace ryx::test {
namespace {

TEST(BufferedStream, ReadsAcrossPiecesBackwardsAndUpToTheEnd) {
    TBytes bytes(200'000);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i % 251);
    TViewStream source(bytes);
    source.SetPosition(9);
    TBufferedStream stream(source);
    EXPECT_TRUE(stream.ReadBytes(150'000) == TBytes(bytes.begin() + 9, bytes.begin() + 150'009));

    stream.SetPosition(3);
    // Byte i holds i % 251, so offset 3 must read 3 even though the reading began at 9.
    EXPECT_EQ(stream.ReadValue<std::uint8_t>(), 3);

    stream.SetPosition(199'998);
    EXPECT_EQ(stream.Read(bytes.data(), 10), 2U);
    EXPECT_EQ(stream.Read(bytes.data(), 10), 0U);
}

}  // namespace
}  // namespace ryx::test
