#include "tests/support/TestPlatform.h"
