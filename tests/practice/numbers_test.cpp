#include <gtest/gtest.h>

#include "practice/numbers.h"
