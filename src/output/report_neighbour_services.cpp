// What the report takes from the plant lists, the selector and the picture libraries (see
// report_neighbour_services.h).
#include "output/report_neighbour_services.h"

#include "frame/program_state.h"
#include "pictures/picture_libraries.h"
#include "plants/record_sets.h"
#include "platform/file_paths.h"

#include <algorithm>

std::string ReportActiveListName()
{
    return SessionState.CurrentListName;
}

std::vector<std::int64_t> ReportSelectedRowIds()
{
    // Leaving here also for a negative count keeps the cast below from turning it into a huge
    // size.
    if (RecordSetCounts[RecordSetSelected] <= 0)
        return {};
    const std::vector<std::int64_t>& ids = RecordSetIds(RecordSetSelected);
    // The smaller of the two numbers bounds the copy, so the end iterator stays inside the vector:
    // a count of 5 over 3 rowids copies 3.
    const std::size_t count = std::min(ids.size(), static_cast<std::size_t>(RecordSetCounts[RecordSetSelected]));
    return std::vector<std::int64_t>(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(count));
}

std::string ReportLinkedPictureFile(const std::string& storedPath)
{
    return platform::ResolveProgramPath(LinkedPicturePath(storedPath));
}
