#pragma once

// True when every group of Source is one cycle of distinct elements written
// out once or several times over, that is, when each element has the same
// successor wherever it stands in its group (read cyclically). Writes no
// message and changes no table.
bool CheckCycles();
