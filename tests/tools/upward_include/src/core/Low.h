#pragma once
// A low header that reaches up: the layer check must refuse it.
#include "run/Controller.h"
