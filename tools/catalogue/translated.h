#pragma once
// A tool's message in the user's language (po/ru.po): the platform's
// translation helpers, under the catalogue's name.

#include "core/translated.h"

namespace catalogue {

using rtl::Fill;
using rtl::Say;
using rtl::tr;
using rtl::tr_n;
using rtl::tr_noop;

}  // namespace catalogue
