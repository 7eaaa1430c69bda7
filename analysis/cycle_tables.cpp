/*
 * Defines cycle tables in static storage, so even Pool.Count starts at 0.
 */
#include "analysis/cycle_tables.h"

TCycleList Source;
TCycle Pool;
TCycleList Disjoint;
bool EvenParity = false;
