// The integer reader must give exactly what the stream's own extractor
// gives: the same value, the same state, the same characters left.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "read_integer.h"

namespace tetradix {
namespace {

using namespace std::string_literals;

// What one read leaves behind.
struct outcome {
	std::int32_t value;
	std::ios::iostate state;
	std::string rest;

	bool operator==(const outcome &other) const
	{
		return value == other.value && state == other.state && rest == other.rest;
	}
};

std::ostream &operator<<(std::ostream &out, const outcome &o)
{
	return out << "value " << o.value << ", state " << o.state << ", rest "
		   << ::testing::PrintToString(o.rest);
}

// Set before each read, so that a value left alone shows.
constexpr std::int32_t untouched = 4321;

template <typename Read>
std::vector<outcome> reads_of(const std::string &input, Read read)
{
	// Reads as the dialogue does, until the input is used up: after a
	// failed read the state is cleared and the rest of the line dropped.
	std::istringstream in(input);
	std::vector<outcome> outcomes;
	for (int reads = 0; reads < 64; ++reads) {
		std::int32_t value = untouched;
		read(in, value);
		const std::ios::iostate state = in.rdstate();
		const std::streampos at = in.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in);
		outcomes.push_back({value, state, input.substr(static_cast<std::size_t>(at))});
		if (in.eof())
			break;
		if (in.fail()) {
			in.clear();
			in.ignore(1 << 20, '\n');
		}
	}
	return outcomes;
}

void expect_as_the_stream(const std::string &input)
{
	const auto ours =
		reads_of(input, [](std::istream &in, std::int32_t &v) { read_integer(in, v); });
	const auto theirs = reads_of(input, [](std::istream &in, std::int32_t &v) {
		int read = v;
		in >> read;
		v = read;
	});
	ASSERT_EQ(ours, theirs) << "input " << ::testing::PrintToString(input);
}

TEST(ReadInteger, AsTheStreamAtTheBoundsAndBeyond)
{
	const std::string inputs[] = {
		"2147483647",
		"2147483648",
		"-2147483648",
		"-2147483649",
		"+2147483647",
		"+2147483648",
		"4294967295",
		"4294967296",
		"-4294967296",
		"9223372036854775807",
		"9223372036854775808",
		"-9223372036854775808",
		"-9223372036854775809",
		"18446744073709551616",
		"-0000000000002147483648",
		"000000000000000000009999",
		std::string(400, '9'),
		"-" + std::string(400, '9'),
		"21474836470",
		"-21474836480",
		"1234567890123 5",
		"-9999\n-10000\n9999\n10000\n",
	};
	for (const std::string &input : inputs) {
		expect_as_the_stream(input);
		expect_as_the_stream(input + "\n");
		expect_as_the_stream(" \t" + input + "x\n7");
	}
}

// Every string of up to four characters from those the reader tells apart,
// and from some it must not take for white space or digits.
TEST(ReadInteger, AsTheStreamForEveryShortInput)
{
	const std::string alphabet = "0159-+ \n\t\v\f\rx.\0\200\377\x1a"s;
	std::vector<std::string> inputs = {""};
	for (std::size_t from = 0, length = 0; length < 4; ++length) {
		const std::size_t to = inputs.size();
		for (std::size_t i = from; i < to; ++i)
			for (const char c : alphabet)
				inputs.push_back(inputs[i] + c);
		from = to;
	}
	for (const std::string &input : inputs) {
		expect_as_the_stream(input);
		if (HasFatalFailure())
			return;
	}
}

// A buffer whose reads fail after its first characters, as a descriptor
// that cannot be read.
class failing_buffer : public std::streambuf {
public:
	explicit failing_buffer(std::string text) : text_(std::move(text))
	{
		setg(text_.data(), text_.data(), text_.data() + text_.size());
	}

protected:
	int_type underflow() override { throw std::runtime_error("read failed"); }

private:
	std::string text_;
};

TEST(ReadInteger, AFailedReadMarksTheStreamBadAsTheStreamDoes)
{
	for (const std::string &before : {""s, "  "s, "-"s, " +12"s, "99999999999"s}) {
		SCOPED_TRACE(::testing::PrintToString(before));
		failing_buffer ours_buffer(before), theirs_buffer(before);
		std::istream ours(&ours_buffer), theirs(&theirs_buffer);
		std::int32_t our_value = untouched;
		int their_value = untouched;
		read_integer(ours, our_value);
		theirs >> their_value;
		EXPECT_TRUE(ours.bad());
		EXPECT_EQ(ours.rdstate(), theirs.rdstate());
		EXPECT_EQ(our_value, their_value);
	}
}

}  // namespace
}  // namespace tetradix
