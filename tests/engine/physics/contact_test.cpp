#include "tests/engine/physics/physics_fixture.hpp"
