#pragma once

#include "services/providers/ad_types.h"

// The three moments that every format manager reports: request, click and paid impression.
namespace services {

void ReportMaxRequest(AdFormats format);
void ReportMaxClick(AdFormats format, const MaxAdInfo& info);
void ReportMaxPaid(AdFormats format, const MaxAdInfo& info);

void ReportAdmobRequest(AdFormats format);
void ReportAdmobClick(AdFormats format);
void ReportAdmobPaid(AdFormats format, const AdValue& value);

}  // namespace services
