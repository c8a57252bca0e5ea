#include "practice/numbers.h"
