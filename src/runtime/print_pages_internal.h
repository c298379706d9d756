// Inside the runtime: the painter of the running print job, for the drawing calls.
#pragma once

class QPainter;

namespace runtime {

// The painter of the current page of the running job, or nullptr when no job runs.
QPainter* PrintJobPainter();

}  // namespace runtime
