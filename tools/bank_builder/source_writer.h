#pragma once
// The source form of a topic: one UTF-8 file per problem, as read by
// source_reader.h, named by the problem's number ("01.txt" ...).

#include <vector>

#include "file_output.h"
#include "topic.h"

namespace bank {

// File names with their contents, in problem order.
std::vector<FileContent> render_source(const Topic& topic);

}  // namespace bank
